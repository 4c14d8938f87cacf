# Checks the files of one test program (see tambrin_glob_tests) before its
# unity batches compile: no two test files of one batch define the same
# name in the same namespace, an anonymous one counting as the namespace
# around it (a class, function of the same parameter types, constant, type
# alias, enum, gmock matcher, meta-type or macro); no test file defines
# again what a header of the folder's tests declares; no two files of the
# program define the same class, function or variable outside an anonymous
# namespace, nor the same test case; and no test file defines what would
# hold for every test of the program (main, a C function such as a hook, a
# global test environment, a registration at start-up).  The folder's
# *_support.cpp files compile on their own: only their names outside
# anonymous namespaces count, and they may hold process-wide definitions.
# Each fault names both files.  Reads the files as clang-format writes them
# (namespace contents unindented, "} // namespace" closing each namespace,
# bodies indented); what it cannot tell (a name that one file's
# using-directive brings in and another's declaration hides) the compiler
# still reports.  The arguments: the headers and support files, then each
# batch's files after "batch=<n>".
#   awk -v program=NAME -f TestProgram.awk HEADER... SUPPORT... batch=1 FILE... batch=2 ...
FNR == 1 {
  depth = 0; pending = 0; raw = ""; comment = 0; continued = 0
  header = FILENAME ~ /\.h$/
  support = FILENAME ~ /_support\.cpp$/
}

# Raw string literals, block comments and macro continuations hold no
# declarations.
raw != "" { if (index($0, raw)) raw = ""; next }
comment { if (index($0, "*/")) comment = 0; next }
continued { continued = /\\$/; next }
{
  s = $0
  while (match(s, /R"[^( ]*\(/)) {
    delim = ")" substr(s, RSTART + 2, RLENGTH - 3) "\""
    s = substr(s, RSTART + RLENGTH)
    e = index(s, delim)
    if (!e) { raw = delim; break }
    s = substr(s, e + length(delim))
  }
  if (/^[ \t]*\/\*/ && !index($0, "*/")) comment = 1
  continued = /^#/ && /\\$/
}

{ initialized = wasInitialized; wasInitialized = /^[A-Za-z_[][^=(]* =$/ }
pending && /^\{/ { stack[++depth] = pendname; pending = 0; next }
/^namespace [A-Za-z_]+ *= */ {
  rhs = $0
  sub(/^[^=]*= */, "", rhs)
  gsub(/[ ;]/, "", rhs)
  named($2, "namespace alias of " rhs, 0)
  next
}
/^namespace *\{/ { stack[++depth] = ""; next }
/^namespace *$/ { pending = 1; pendname = ""; next }
/^namespace [A-Za-z_:]+ *\{/ { n = $2; sub(/\{.*/, "", n); stack[++depth] = n; next }
/^namespace [A-Za-z_:]+ *$/ { pending = 1; pendname = $2; next }
/^\} *\/\/ *namespace/ { if (depth > 0) depth--; next }

!support && !header && (/^int main *\(/ || /^extern "C" [^;]*\(/ && !/; *$/ || /AddGlobalTestEnvironment/ ||
                        /^[A-Za-z_[][^=(]* = [^;]*Register[A-Za-z_]* *\(/ ||
                        initialized && /^ +[A-Za-z_:]*Register[A-Za-z_]* *\(/) {
  printf "%s:%d defines what would hold for every test of %s: list the file in OWN_PROGRAMS of tambrin_glob_tests\n",
         FILENAME, FNR, program > "/dev/stderr"
  faults++
}

/^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P|GTEST_TEST) *\(/ {
  line = $0
  sub(/^[A-Z_]+ *\( */, "", line)
  sub(/\).*/, "", line)
  gsub(/ /, "", line)
  split(line, word, /,/)
  define("test case " word[1] "." word[2], "", "", "runs both: rename one of them")
  next
}

/^#define [A-Za-z_]/ {
  split($2, word, /\(/)
  local("macro " word[1], "")
  next
}
/^#undef [A-Za-z_]/ {
  if ((batch SUBSEP "macro " $2) in where && file[batch SUBSEP "macro " $2] == FILENAME)
    delete where[batch SUBSEP "macro " $2]
  next
}

/^Q_DECLARE_METATYPE *\(/ {
  line = $0
  sub(/^[^(]*\( */, "", line)
  sub(/ *\).*/, "", line)
  local("meta-type " line, "")
  next
}

/^(MATCHER|MATCHER_P[0-9]*|ACTION|ACTION_P[0-9]*) *\(/ {
  line = $0
  sub(/^[^(]*\( */, "", line)
  sub(/[ ,)].*/, "", line)
  named(line, "", 0)
  next
}

/^[A-Za-z_]/ {
  line = $0
  gsub(/\[\[[^]]*\]\] */, "", line)
  if (sub(/^template *</, "<", line)) {
    line = Unbracket(line)
    sub(/^ +/, "", line)
  }
  split(line, word, /[^A-Za-z0-9_]/)
  first = word[1]
  if (first ~ /^(return|typedef|friend|public|private|protected|case|default|else|if|for|while|do|switch|goto|static_assert|extern|operator)$/ || line ~ /(^|[^A-Za-z0-9_])operator([^A-Za-z0-9_]|$)/)
    next
  if (first == "using") {
    if (line ~ /^using namespace /)
      next
    if (match(line, /^using [A-Za-z_][A-Za-z0-9_]* *=/)) {
      name = substr(line, 7, RLENGTH - 7)
      gsub(/ /, "", name)
      rhs = substr(line, RLENGTH + 1)
      gsub(/[ ;]/, "", rhs)
      named(name, "alias of " rhs, 0)
    } else {
      target = line
      sub(/^using */, "", target)
      gsub(/[ ;]/, "", target)
      name = target
      sub(/.*::/, "", name)
      named(name, "using " target, 0)
    }
    next
  }
  if (first ~ /^(class|struct|union|enum)$/) {
    if (line ~ /; *$/ && line !~ /[{=]/)
      next                                  # a forward declaration
    sub(/^enum +(class +|struct +)?/, "enum ", line)
    split(line, word, /[ :{<;]/)
    if (word[2] != "")
      named(word[2], "", 1)
    next
  }
  # A function or variable: the name before the first "(", "=", "{", ";"
  # or "[", after at least a type.
  full = line
  line = Unbracket(line)
  if (!match(line, /[(={;[]/))
    next
  function_ = substr(line, RSTART, 1) == "("
  head = substr(line, 1, RSTART - 1)
  gsub(/[*&]/, " ", head)
  n = split(head, word, / +/)
  if (word[n] == "")
    n--
  if (n < 2 || word[n] !~ /^[A-Za-z_][A-Za-z0-9_:]*$/)
    next
  named(word[n], function_ ? Signature(full, word[n]) : "", 1)
}

# The parameter types of function `name` declared on `text`, as "(T,U)"; or
# "?" where the list goes on past the line.
function Signature(text, name,   i, c, level, params, n, p, j, out) {
  if (!match(text, name " *\\("))
    return "?"
  text = substr(text, RSTART + RLENGTH)
  level = 1
  params = ""
  for (i = 1; i <= length(text) && level > 0; i++) {
    c = substr(text, i, 1)
    if (c == "(" || c == "<" || c == "{")
      level++
    else if (c == ")" || c == ">" || c == "}")
      level--
    if (c == "," && level == 1)
      c = SUBSEP
    if (level > 0)
      params = params c
  }
  if (level > 0)
    return "?"
  n = split(params, p, SUBSEP)
  out = ""
  for (j = 1; j <= n; j++) {
    sub(/=.*/, "", p[j])
    sub(/^ +/, "", p[j])
    sub(/ +$/, "", p[j])
    if (p[j] ~ /[ *&][A-Za-z_][A-Za-z0-9_]*$/)
      sub(/[A-Za-z_][A-Za-z0-9_]*$/, "", p[j])
    gsub(/ /, "", p[j])
    out = out (j > 1 ? "," : "") p[j]
  }
  return "(" out ")"
}

# The text without its <...> template arguments (and what follows a "<"
# that does not close on the line).
function Unbracket(text,   out, i, c, level) {
  out = ""
  level = 0
  for (i = 1; i <= length(text); i++) {
    c = substr(text, i, 1)
    if (c == "<" && substr(text, i + 1, 1) != "<" && substr(text, i - 1, 1) != "<")
      level++
    else if (c == ">" && level > 0)
      level--
    else if (level == 0)
      out = out c
  }
  return out
}

# A name defined at the current namespace; `value` tells declarations that
# may repeat alike (a type alias, a using-declaration) from definitions
# (""), `linked` those that clash across batches (a class, function or
# variable outside an anonymous namespace) from those that clash only in
# one batch.
function named(name, value, linked,   scope, i, anonymous) {
  scope = ""
  anonymous = 0
  for (i = 1; i <= depth; i++) {
    if (stack[i] == "")
      anonymous = 1
    else
      scope = scope stack[i] "::"
  }
  # A name in an anonymous namespace is found as one of the namespace
  # around it.
  if (!linked || anonymous || header || !define(scope name " outside an anonymous namespace", value, "",
                                      "links both files: rename one of them, or put it in an anonymous namespace"))
    local(scope name, value)
}

# A name that clashes only in one translation unit: a batch's, or that of
# every test file that includes the folder's header that declares it.
function local(what, value) {
  if (header) {
    if (!(what in declared)) {
      declared[what] = FILENAME ":" FNR
      declaredAs[what] = value
    }
  } else if (support) {
    return
  } else if (what in declared && Clash(value, declaredAs[what])) {
    printf "%s declares %s, and %s:%d defines it again: rename it there\n",
           declared[what], what, FILENAME, FNR > "/dev/stderr"
    faults++
  } else {
    define(what, value, batch, "compiles both files as one unit: rename one of them")
  }
}

# Two declarations of a name clash unless both are the same alias, or
# functions of other parameter types (overloads), or using-declarations (of
# overloads, or else the compiler tells).
function Clash(a, b) {
  if (a ~ /^[(?]/ && b ~ /^[(?]/)
    return a == b && a != "?"
  if (a ~ /^using / && b ~ /^using /)
    return 0
  return a == "" || a != b
}

# Records `what` of this file in `unit` (a batch, or "" for the program);
# a clash is printed with `why`, and returns 1.
function define(what, value, unit, why,   key) {
  key = unit SUBSEP what
  if (key in where && file[key] != FILENAME && Clash(value, kept[key])) {
    printf "%s and %s:%d both define %s, and %s %s\n",
           where[key], FILENAME, FNR, what, program, why > "/dev/stderr"
    faults++
    return 1
  }
  if (!(key in where)) {
    where[key] = FILENAME ":" FNR
    file[key] = FILENAME
    kept[key] = value
  }
  return 0
}

END { exit faults > 0 }
