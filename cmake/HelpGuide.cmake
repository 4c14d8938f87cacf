# cmake -DCMARK=<cmark> -DSRC=<README.md> -DDST=<page.html> -P HelpGuide.cmake
# The user's guide as the help page of the home folder: the README in HTML,
# with what it shows and links to beside it in the page's folder, so that
# the guide holds wherever the home folder is installed: the pictures
# copied under their own names, the other pages of the checkout it links to
# (Markdown) made into pages of their own (<name>.html) the same way, other
# files copied; the links name them there.

cmake_minimum_required(VERSION 3.20) # IN_LIST
get_filename_component(page_dir "${DST}" DIRECTORY)
file(MAKE_DIRECTORY "${page_dir}")
set_property(GLOBAL PROPERTY guide_pages "")

# The page of one Markdown file `src` written to `dst`.
function(guide_page src dst)
  get_filename_component(source_dir "${src}" DIRECTORY)
  execute_process(COMMAND "${CMARK}" --to html "${src}" OUTPUT_VARIABLE body RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cmark could not convert ${src}")
  endif()

  # Pictures: copied beside the page under their own names.
  string(REGEX MATCHALL "<img src=\"[^\":]+\"" images "${body}")
  foreach(image IN LISTS images)
    string(REGEX REPLACE "<img src=\"([^\"]+)\"" "\\1" path "${image}")
    get_filename_component(name "${path}" NAME)
    file(COPY "${source_dir}/${path}" DESTINATION "${page_dir}")
    string(REPLACE "<img src=\"${path}\"" "<img src=\"${name}\"" body "${body}")
  endforeach()

  # Links to other files of the checkout: to their copies (or pages) beside
  # this one; links within the page (#...) and to other places stay.
  string(REGEX MATCHALL "<a href=\"[^\":#][^\":]*\"" links "${body}")
  list(REMOVE_DUPLICATES links)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "<a href=\"([^\"]+)\"" "\\1" path "${link}")
    set(fragment "")
    string(FIND "${path}" "#" hash)
    if(hash GREATER -1)
      string(SUBSTRING "${path}" ${hash} -1 fragment)
      string(SUBSTRING "${path}" 0 ${hash} path)
    endif()
    set(target "${source_dir}/${path}")
    if(NOT EXISTS "${target}")
      message(FATAL_ERROR "${src} links to ${path}, which is not there")
    endif()
    get_filename_component(target "${target}" REALPATH)
    get_filename_component(name "${target}" NAME)
    if(name MATCHES "\\.md$")
      string(REGEX REPLACE "\\.md$" ".html" name "${name}")
      get_property(made GLOBAL PROPERTY guide_pages)
      if(NOT target IN_LIST made)
        set_property(GLOBAL APPEND PROPERTY guide_pages "${target}")
        guide_page("${target}" "${page_dir}/${name}")
      endif()
    else()
      file(COPY "${target}" DESTINATION "${page_dir}")
    endif()
    string(REPLACE "${link}" "<a href=\"${name}${fragment}\"" body "${body}")
  endforeach()

  string(REGEX MATCH "<h1>([^<]*)</h1>" heading "${body}")
  set(title "${CMAKE_MATCH_1}")
  file(WRITE "${dst}.tmp" "<!DOCTYPE html>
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
  file(RENAME "${dst}.tmp" "${dst}")
endfunction()

get_filename_component(guide "${SRC}" REALPATH)
set_property(GLOBAL APPEND PROPERTY guide_pages "${guide}")
guide_page("${SRC}" "${DST}")
