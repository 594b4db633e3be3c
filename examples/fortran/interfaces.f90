! The routines that the example calls. Arguments go by address, except that the length of each text
! follows all others, by value.
module flowdeck_interfaces
  use, intrinsic :: iso_c_binding, only: c_bool, c_char, c_null_char, c_size_t, word => c_int64_t, real8 => c_double
  implicit none

  interface
    subroutine standin_start() bind(C, name="standin_start")
    end subroutine

    logical(c_bool) function standin_open_unit(unit, path, mode) bind(C, name="standin_open_unit")
      import
      integer(word), value :: unit
      character(kind=c_char), intent(in) :: path(*), mode(*)
    end function

    subroutine iu_itsize() bind(C, name="IU_ITSIZE")
    end subroutine

    subroutine iu_nxtitm(capacity, item_type, text, length, whole, number, line, level) bind(C, name="IU_NXTITM")
      import
      integer(word), intent(in) :: capacity
      integer(word), intent(inout) :: item_type, text(*), length, whole, line, level
      real(real8), intent(inout) :: number
    end subroutine

    subroutine iu_i42str(words, word_count, text, length) bind(C, name="IU_I42STR")
      import
      integer(word), intent(in) :: words(*), word_count
      character(kind=c_char), intent(out) :: text(*)
      integer(c_size_t), value :: length
    end subroutine

    real(real8) function iu_uu2si(number, quantity, unit, unit_length) bind(C, name="IU_UU2SI")
      import
      real(real8), intent(in) :: number
      integer(word), intent(in) :: quantity
      character(kind=c_char), intent(in) :: unit(*)
      integer(c_size_t), value :: unit_length
    end function
  end interface
end module
