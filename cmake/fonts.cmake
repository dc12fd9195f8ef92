# The fonts belong to the system and are read from there at run time. Set a variable to use a file elsewhere.
function(find_font variable file package)
  find_file(
    ${variable} ${file}
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES ${ARGN}
    DOC "The path of ${file}")
  if(NOT ${variable})
    message(FATAL_ERROR "${file} was not found: install ${package}, or set ${variable} to its path.")
  endif()
endfunction()

find_font(TEXT_FONT Comfortaa-Bold.ttf fonts-comfortaa truetype/comfortaa)
find_font(FALLBACK_FONT wqy-microhei.ttc fonts-wqy-microhei truetype/wqy)
find_font(ICON_FONT materialdesignicons-webfont.ttf fonts-materialdesignicons-webfont
          truetype/materialdesignicons-webfont)
