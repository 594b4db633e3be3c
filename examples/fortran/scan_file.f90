! Starts the library, scans a numbered input file, and prints each value that has a unit in SI.
program scan_file
  use flowdeck_interfaces
  implicit none

  integer(word), parameter :: input_unit = 5, capacity = 20, any_quantity = 0
  integer(word), parameter :: word_item = 1, long_word_item = 2, integer_item = 3, real_item = 4, &
                              exponent_item = 5, paragraph_item = 6, unit_item = 11
  character, parameter :: end_of_input = char(255)

  character(4096) :: path
  character(4*capacity) :: text, keyword = ""
  integer(word) :: words(capacity) = transfer("        ", 0_word)
  integer(word) :: item_type = 0, length = 0, whole = 0, line = 0, level = 0
  real(real8) :: number = 0, latest = 0

  if (command_argument_count() /= 1) error stop "usage: flowdeck-fortran FILE"
  call get_command_argument(1, path)

  call standin_start()
  call iu_itsize()
  if (.not. standin_open_unit(input_unit, trim(path)//c_null_char, "r"//c_null_char)) then
    error stop "cannot open the file"
  end if

  do
    call iu_nxtitm(capacity, item_type, words, length, whole, number, line, level)
    call iu_i42str(words, capacity, text, len(text, c_size_t))

    select case (item_type)
    case (paragraph_item)
      if (text(1:1) == end_of_input) exit
      print "(A)", text(:length)
    case (word_item, long_word_item)
      keyword = text(:length)
    case (integer_item)
      latest = real(whole, real8)
    case (real_item, exponent_item)
      latest = number
    case (unit_item)
      latest = iu_uu2si(latest, any_quantity, text, int(length, c_size_t))
      print "('  line ',I0,': ',A,' = ',F0.2)", line, trim(keyword), latest
    end select
  end do
end program
