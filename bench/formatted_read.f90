! The scanner's yardstick: reads every line of a numbered input file and does nothing with it.
function count_lines_with_read(path, length) result(lines) bind(C)
  use, intrinsic :: iso_c_binding, only: c_char, c_int64_t, c_size_t
  implicit none
  integer(c_size_t), value :: length
  character(kind=c_char), intent(in) :: path(length)
  integer(c_int64_t) :: lines, record_number, level, text(64)
  integer :: unit, status

  open (newunit=unit, file=transfer(path, repeat(" ", length)), status="old", action="read")
  lines = 0
  do
    read (unit, "(I10,I5,64A4)", iostat=status) record_number, level, text
    if (status /= 0) exit
    lines = lines + 1
  end do
  close (unit)
end function
