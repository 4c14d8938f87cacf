! Reference interpreter of the fixed-format case table, built with gfortran.
!
! It reads the case table (first argument) and writes the results file
! (second argument) in the layout that the C++ test produces with the xforc
! run time, so the two can be compared line by line.  Build and run:
!
!   gfortran -cpp -fbackslash -ffree-line-length-none xforc_ref.F90 -o xforc_ref
!   ./xforc_ref cases.txt results.txt        (in an empty working folder)
!
! Case table layout (one case between "case" and "end"):
!   case <id> <kind> [<len> <nrec>]
!     kind W   formatted write to the results file
!          WI  internal write into <nrec> records of <len> characters
!          R   the "rec" lines become a file, read back with the format,
!              then one more "(a)" read shows where the read left the file
!          RI  internal read from the "rec" lines, blank-padded to <len>
!          U   a script of unit operations (see run_script)
!   fmt <format>            the format text (a "\n" inside it is a line break,
!                           as the original compiler made of it); "*" means
!                           list-directed input
!   I <n> / R <x> / D <x>   integer(4), real(4), real(8) item with its value
!   C [text]                character item; its length is the bracketed text's
!   rec [text]              an input record
!   end
!
! The I/O list of every transfer is one statement over up to 40 runs of
! each item kind; empty implied-do loops contribute no items, so any order
! of item kinds is transferred exactly as the table lists it.
#define G(n) (cv(k)(1:clen(k)),k=cs(n),ce(n)),(iv(k),k=is(n),ie(n)),(dv(k),k=ds(n),de(n)),(rv(k),k=rs(n),re(n))
#define ITEMS G(1),G(2),G(3),G(4),G(5),G(6),G(7),G(8),G(9),G(10),G(11),G(12),G(13),G(14),G(15),G(16),G(17),G(18),G(19),G(20),G(21),G(22),G(23),G(24),G(25),G(26),G(27),G(28),G(29),G(30),G(31),G(32),G(33),G(34),G(35),G(36),G(37),G(38),G(39),G(40)

program xforc_ref
  implicit none
  integer, parameter :: maxitems = 400, maxrec = 50, ngroups = 40
  character(len=4000) :: line, fmt
  character(len=40) :: id, kind
  character(len=1) :: sig(maxitems)
  character(len=600) :: cv(maxitems)
  integer :: clen(maxitems), iv(maxitems)
  real(8) :: dv(maxitems)
  real(4) :: rv(maxitems)
  character(len=600) :: recs(maxrec)
  integer :: reclens(maxrec)
  character(len=4000) :: script(200)
  integer :: cs(ngroups), ce(ngroups), is(ngroups), ie(ngroups)
  integer :: ds(ngroups), de(ngroups), rs(ngroups), re(ngroups)
  integer :: nitems, nrecs, nscript, ilen, inrec, ios, k
  integer :: nc, ni, nd, nr
  character(len=1000) :: casefile, outfile

  call get_command_argument(1, casefile)
  call get_command_argument(2, outfile)
  open(10, file=trim(casefile), status='old', action='read')
  open(11, file=trim(outfile), status='replace')

  do
    read(10, '(a)', iostat=ios) line
    if (ios /= 0) exit
    if (line(1:5) /= 'case ') cycle
    call start_case(line)
    do
      read(10, '(a)', iostat=ios) line
      if (ios /= 0) stop 'case table ends inside a case'
      if (line(1:3) == 'end' .and. len_trim(line) == 3) exit
      call add_line(line)
    end do
    call run_case()
    flush(11)
  end do
  close(11)

contains

  subroutine start_case(l)
    character(len=*), intent(in) :: l
    ilen = 0; inrec = 1
    read(l(6:), *) id, kind
    if (kind == 'WI') read(l(6:), *) id, kind, ilen, inrec
    if (kind == 'RI') read(l(6:), *) id, kind, ilen
    nitems = 0; nrecs = 0; nscript = 0; fmt = ''
    nc = 0; ni = 0; nd = 0; nr = 0
  end subroutine

  ! Text between the first "[" and the last "]" of a line.
  subroutine bracketed(l, text, n)
    character(len=*), intent(in) :: l
    character(len=*), intent(out) :: text
    integer, intent(out) :: n
    integer :: a, b
    a = index(l, '['); b = index(l, ']', back=.true.)
    text = ''
    n = b - a - 1
    if (n > 0) text(1:n) = l(a+1:b-1)
    if (n < 0) n = 0
  end subroutine

  subroutine add_line(l)
    character(len=*), intent(in) :: l
    integer :: n
    if (kind == 'U') then
      nscript = nscript + 1
      script(nscript) = l
      return
    end if
    if (l(1:4) == 'fmt ') then
      fmt = l(5:)
      call unescape(fmt)
    else if (l(1:4) == 'rec ') then
      nrecs = nrecs + 1
      call bracketed(l, recs(nrecs), reclens(nrecs))
    else if (l(1:2) == 'I ') then
      nitems = nitems + 1; sig(nitems) = 'I'; ni = ni + 1
      read(l(3:), *) iv(ni)
    else if (l(1:2) == 'R ') then
      nitems = nitems + 1; sig(nitems) = 'R'; nr = nr + 1
      read(l(3:), *) rv(nr)
    else if (l(1:2) == 'D ') then
      nitems = nitems + 1; sig(nitems) = 'D'; nd = nd + 1
      read(l(3:), *) dv(nd)
    else if (l(1:2) == 'C ') then
      nitems = nitems + 1; sig(nitems) = 'C'; nc = nc + 1
      call bracketed(l, cv(nc), n)
      clen(nc) = n
    end if
  end subroutine

  ! The two characters "\n" become a line break, as in the compiled formats.
  subroutine unescape(f)
    character(len=*), intent(inout) :: f
    integer :: p
    do
      p = index(f, '\\n')
      if (p == 0) exit
      f = f(1:p-1) // achar(10) // f(p+2:)
    end do
  end subroutine

  ! Splits the item kinds into groups of C, I, D and R runs, in that order.
  subroutine make_groups()
    integer :: g, k2, c, i, d, r, stage, st
    cs = 1; ce = 0; is = 1; ie = 0; ds = 1; de = 0; rs = 1; re = 0
    g = 1; c = 0; i = 0; d = 0; r = 0; stage = 0
    do k2 = 1, nitems
      select case (sig(k2))
      case ('C'); st = 1
      case ('I'); st = 2
      case ('D'); st = 3
      case default; st = 4
      end select
      if (st < stage) then
        g = g + 1
        if (g > ngroups) stop 'too many item runs'
      end if
      stage = st
      select case (st)
      case (1)
        c = c + 1
        if (ce(g) < cs(g)) cs(g) = c
        ce(g) = c
      case (2)
        i = i + 1
        if (ie(g) < is(g)) is(g) = i
        ie(g) = i
      case (3)
        d = d + 1
        if (de(g) < ds(g)) ds(g) = d
        de(g) = d
      case (4)
        r = r + 1
        if (re(g) < rs(g)) rs(g) = r
        re(g) = r
      end select
    end do
    ! empty runs: make their loops run zero times
    do g = 1, ngroups
      if (ce(g) < cs(g)) then; cs(g) = 1; ce(g) = 0; end if
      if (ie(g) < is(g)) then; is(g) = 1; ie(g) = 0; end if
      if (de(g) < ds(g)) then; ds(g) = 1; de(g) = 0; end if
      if (re(g) < rs(g)) then; rs(g) = 1; re(g) = 0; end if
    end do
  end subroutine

  function status_word(s) result(w)
    integer, intent(in) :: s
    character(len=3) :: w
    if (s == 0) then
      w = 'OK'
    else if (s == -1) then
      w = 'END'
    else if (s == -2) then
      w = 'EOR'
    else
      w = 'ERR'
    end if
  end function

  subroutine put_status(s)
    integer, intent(in) :: s
    write(11, '(a)') '--- ' // trim(status_word(s))
  end subroutine

  subroutine put_items()
    integer :: k2, c, i, d, r
    integer(8) :: bits8
    integer(4) :: bits4
    c = 0; i = 0; d = 0; r = 0
    do k2 = 1, nitems
      select case (sig(k2))
      case ('C')
        c = c + 1
        write(11, '(a)') 'C [' // cv(c)(1:clen(c)) // ']'
      case ('I')
        i = i + 1
        write(11, '(a,i0)') 'I ', iv(i)
      case ('D')
        d = d + 1
        bits8 = transfer(dv(d), bits8)
        write(11, '(a,z16.16)') 'D ', bits8
      case ('R')
        r = r + 1
        bits4 = transfer(rv(r), bits4)
        write(11, '(a,z8.8)') 'R ', bits4
      end select
    end do
  end subroutine

  subroutine run_case()
    character(len=:), allocatable :: ibuf(:)
    character(len=600) :: nextrec
    integer :: j
    write(11, '(a)') '=== ' // trim(id)
    call make_groups()
    select case (trim(kind))
    case ('W')
      write(11, fmt, iostat=ios) ITEMS
      call put_status(ios)
    case ('WI')
      allocate(character(len=ilen) :: ibuf(inrec))
      ibuf = repeat('~', ilen)
      write(ibuf, fmt, iostat=ios) ITEMS
      call put_status(ios)
      do j = 1, inrec
        write(11, '(a)') '[' // ibuf(j) // ']'
      end do
    case ('R')
      open(12, file='xforc_case.tmp', status='replace')
      do j = 1, nrecs
        write(12, '(a)') recs(j)(1:reclens(j))
      end do
      close(12)
      open(12, file='xforc_case.tmp', status='old')
      if (trim(fmt) == '*') then
        read(12, *, iostat=ios) ITEMS
      else
        read(12, fmt, iostat=ios) ITEMS
      end if
      call put_status(ios)
      call put_items()
      if (ios >= 0) then
        read(12, '(a)', iostat=ios) nextrec
        if (ios == 0) then
          write(11, '(a)') 'next [' // trim(nextrec) // ']'
        else
          write(11, '(a)') 'next ' // trim(status_word(ios))
        end if
      end if
      close(12, status='delete')
    case ('RI')
      allocate(character(len=ilen) :: ibuf(max(nrecs, 1)))
      ibuf = ''
      do j = 1, nrecs
        ibuf(j) = recs(j)(1:reclens(j))
      end do
      if (trim(fmt) == '*') then
        read(ibuf, *, iostat=ios) ITEMS
      else
        read(ibuf, fmt, iostat=ios) ITEMS
      end if
      call put_status(ios)
      call put_items()
    case ('U')
      call run_script()
      call clean_script()
    case default
      stop 'unknown case kind'
    end select
  end subroutine

  ! Unit scripts, one operation a line:
  !   open <unit> <file or -> <status> <access> <form> <recl> <action>
  !   close <unit> <status or ->      wr <unit> <rec> [text]
  !   rd <unit> <rec> <len>           uw <unit> <rec> <int> <real8> [text]
  !   ur <unit> <rec> <len>           bs <unit>      rw <unit>
  !   inqf <file>                     inqu <unit>    dump <file>
  ! A record number of 0 means sequential access.
  subroutine run_script()
    integer :: j, u, recno, recl, n, ival, numb
    character(len=16) :: op
    character(len=200) :: fname, st, acc, frm, act, nm
    character(len=600) :: text
    real(8) :: dval
    logical :: ex, op_
    do j = 1, nscript
      line = script(j)
      write(11, '(a)') '> ' // trim(line)
      read(line, *) op
      select case (trim(op))
      case ('open')
        read(line, *) op, u, fname, st, acc, frm, recl, act
        if (fname == '-') then
          if (recl > 0) then
            open(u, status=st, access=acc, form=frm, recl=recl, action=act, iostat=ios)
          else
            open(u, status=st, access=acc, form=frm, action=act, iostat=ios)
          end if
        else if (recl > 0) then
          open(u, file=fname, status=st, access=acc, form=frm, recl=recl, action=act, iostat=ios)
        else
          open(u, file=fname, status=st, access=acc, form=frm, action=act, iostat=ios)
        end if
        call put_status(ios)
      case ('close')
        read(line, *) op, u, st
        if (st == '-') then
          close(u, iostat=ios)
        else
          close(u, status=st, iostat=ios)
        end if
        call put_status(ios)
      case ('wr')
        read(line, *) op, u, recno
        call bracketed(line, text, n)
        if (recno > 0) then
          write(u, '(a)', rec=recno, iostat=ios) text(1:n)
        else
          write(u, '(a)', iostat=ios) text(1:n)
        end if
        call put_status(ios)
      case ('rd')
        read(line, *) op, u, recno, n
        text = ''
        if (recno > 0) then
          read(u, '(a)', rec=recno, iostat=ios) text(1:n)
        else
          read(u, '(a)', iostat=ios) text(1:n)
        end if
        call put_status(ios)
        write(11, '(a)') 'C [' // text(1:n) // ']'
      case ('uw')
        read(line, *) op, u, recno, ival, dval
        call bracketed(line, text, n)
        if (recno > 0) then
          write(u, rec=recno, iostat=ios) ival, dval, text(1:n)
        else
          write(u, iostat=ios) ival, dval, text(1:n)
        end if
        call put_status(ios)
      case ('ur')
        read(line, *) op, u, recno, n
        ival = 0; dval = 0; text = ''
        if (recno > 0) then
          read(u, rec=recno, iostat=ios) ival, dval, text(1:n)
        else
          read(u, iostat=ios) ival, dval, text(1:n)
        end if
        call put_status(ios)
        write(11, '(a,i0,a,z16.16,a)') 'I ', ival, ' D ', transfer(dval, 0_8), ' C [' // text(1:n) // ']'
      case ('bs')
        read(line, *) op, u
        backspace(u, iostat=ios)
        call put_status(ios)
      case ('rw')
        read(line, *) op, u
        rewind(u, iostat=ios)
        call put_status(ios)
      case ('inqf')
        read(line, *) op, fname
        nm = ''
        inquire(file=fname, exist=ex, opened=op_, number=numb, iostat=ios)
        call put_status(ios)
        write(11, '(a,l1,a,l1,a,i0)') 'exist ', ex, ' opened ', op_, ' number ', numb
      case ('inqu')
        read(line, *) op, u
        nm = ''
        inquire(unit=u, opened=op_, name=nm, iostat=ios)
        call put_status(ios)
        write(11, '(a,l1,a)') 'opened ', op_, ' name [' // trim(basename(nm)) // ']'
      case ('dump')
        read(line, *) op, fname
        call dump_file(fname)
      case default
        stop 'unknown script operation'
      end select
    end do
  end subroutine

  ! After a script: its units are closed and the files it named removed,
  ! so that every script starts in an empty folder.
  subroutine clean_script()
    integer :: j, u, ios2
    character(len=16) :: op
    character(len=200) :: fname
    do u = 20, 30
      close(u, iostat=ios2)
    end do
    do j = 1, nscript
      read(script(j), *) op
      if (trim(op) /= 'open') cycle
      read(script(j), *) op, u, fname
      if (fname == '-') cycle
      open(99, file=fname, status='old', iostat=ios2)
      if (ios2 == 0) close(99, status='delete')
    end do
  end subroutine

  function basename(p) result(b)
    character(len=*), intent(in) :: p
    character(len=len(p)) :: b
    integer :: s
    s = index(p, '/', back=.true.)
    b = p(s+1:)
  end function

  ! The file's bytes, printable ones as they are and others as <hh>.
  subroutine dump_file(fname)
    character(len=*), intent(in) :: fname
    character(len=1) :: ch
    character(len=20000) :: out
    integer :: n, ios2
    character(len=2) :: hex
    out = ''; n = 0
    open(13, file=fname, access='stream', form='unformatted', status='old', action='read', iostat=ios2)
    if (ios2 /= 0) then
      write(11, '(a)') 'dump missing'
      return
    end if
    do
      read(13, iostat=ios2) ch
      if (ios2 /= 0) exit
      if (iachar(ch) >= 32 .and. iachar(ch) < 127 .and. ch /= '<') then
        n = n + 1; out(n:n) = ch
      else
        write(hex, '(z2.2)') iachar(ch)
        out(n+1:n+4) = '<' // hex // '>'
        n = n + 4
      end if
    end do
    close(13)
    write(11, '(a)') 'dump [' // out(1:n) // ']'
  end subroutine

end program xforc_ref
