# Checks the files of one test program (see tambrin_glob_tests): no two of
# them define the same class outside an anonymous namespace (the program
# would silently keep one of the two definitions) or the same test case, and
# no test file defines what would hold for every test of the program (main,
# a C function such as a hook, a global test environment); the folder's
# *_support.cpp files, which every program of the folder links, may.  Reads
# the files as clang-format writes them (namespace contents unindented,
# "} // namespace" closing each namespace); prints each fault, exits 1.
#   awk -v program=NAME -f TestProgram.awk FILE...
FNR == 1 { depth = 0; pending = 0 }
pending && /^\{/ { stack[++depth] = pendname; pending = 0; next }
/^namespace *\{/ { stack[++depth] = ""; next }
/^namespace *$/ { pending = 1; pendname = ""; next }
/^namespace [A-Za-z_:]+ *\{/ { n = $2; sub(/\{.*/, "", n); stack[++depth] = n; next }
/^namespace [A-Za-z_:]+ *$/ { pending = 1; pendname = $2; next }
/^\} *\/\/ *namespace/ { if (depth > 0) depth--; next }
/^(template *<.*> *)?(class|struct|union) [A-Za-z_]/ && !/;[ \t]*$/ {
  line = $0
  sub(/^template *<[^>]*> */, "", line)
  split(line, word, /[ :{<]/)
  name = word[2]
  for (i = depth; i >= 1; i--) {
    if (stack[i] == "") next
    name = stack[i] "::" name
  }
  define("class " name)
  next
}
FILENAME !~ /_support\.cpp$/ && (/^int main *\(/ || /^extern "C" [^;]*\(/ && !/; *$/ || /AddGlobalTestEnvironment/) {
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
  define("test " word[1] "." word[2])
}
function define(what) {
  if (what in where && where[what] != FILENAME) {
    printf "%s and %s both define %s, and %s holds both files: rename one, or put it in an anonymous namespace\n",
           where[what], FILENAME, what, program > "/dev/stderr"
    faults++
  } else {
    where[what] = FILENAME
  }
}
END { exit faults > 0 }
