! Writes one value in a format that the caller gives, as the witness for our own fields.
module fortran_fields
  use iso_c_binding
  implicit none
contains
  subroutine fortran_field(layout, kind, whole, number, field) bind(c)
    character(kind=c_char), intent(in) :: layout(32)
    integer(c_int64_t), intent(in) :: kind, whole
    real(c_double), intent(in) :: number
    character(kind=c_char), intent(out) :: field(64)
    character(len=32) :: edit
    character(len=64) :: text

    edit = transfer(layout, edit)
    select case (kind)
    case (1)
      write (text, edit) whole
    case (2)
      write (text, edit) number
    case default
      write (text, edit) 'TEXT'
    end select
    field = transfer(text, field)
  end subroutine
end module
