# cmake -DCMARK=<cmark> -DSRC=<README.md> -DDST=<page.html> -P HelpGuide.cmake
# The user's guide as the help page of the home folder: the README in HTML,
# the pictures it shows copied beside the page, links to the checkout's
# other pages made absolute.
get_filename_component(source_dir "${SRC}" DIRECTORY)
get_filename_component(page_dir "${DST}" DIRECTORY)
execute_process(COMMAND "${CMARK}" --to html "${SRC}" OUTPUT_VARIABLE body RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmark could not convert ${SRC}")
endif()
file(MAKE_DIRECTORY "${page_dir}")

# Pictures: copied beside the page under their own names.
string(REGEX MATCHALL "<img src=\"[^\":]+\"" images "${body}")
foreach(image IN LISTS images)
  string(REGEX REPLACE "<img src=\"([^\"]+)\"" "\\1" path "${image}")
  get_filename_component(name "${path}" NAME)
  file(COPY "${source_dir}/${path}" DESTINATION "${page_dir}")
  string(REPLACE "<img src=\"${path}\"" "<img src=\"${name}\"" body "${body}")
endforeach()
# Links to other files of the checkout: to the files where they are.
string(REGEX REPLACE "<a href=\"([^\":#][^\":]*)\"" "<a href=\"file://${source_dir}/\\1\"" body "${body}")

string(REGEX MATCH "<h1>([^<]*)</h1>" heading "${body}")
set(title "${CMAKE_MATCH_1}")
file(WRITE "${DST}.tmp" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>${title}</title>
<style>
body { font-family: sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em; line-height: 1.4; }
pre, code { font-family: monospace; background: #f2f2f2; }
pre { padding: 0.5em; overflow-x: auto; }
img { max-width: 100%; border: 1px solid #ccc; }
</style>
</head>
<body>
${body}</body>
</html>
")
file(RENAME "${DST}.tmp" "${DST}")
