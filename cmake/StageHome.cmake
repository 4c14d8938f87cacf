# cmake -DSRC=<home> -DDST=<build> -P StageHome.cmake
if(EXISTS "${SRC}")
  file(COPY "${SRC}/" DESTINATION "${DST}")
endif()
