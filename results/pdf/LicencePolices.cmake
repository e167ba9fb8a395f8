# Writes the notice of the Adobe font metrics files: their copyright line and the licence
# paragraph of Debian's copyright file, unmodified.
file(READ ${SOURCE} _texte)
string(REGEX MATCH "Files: data/fonts/\\*\\.afm\nCopyright: ([^\n]*)" _ "${_texte}")
set(_copyright ${CMAKE_MATCH_1})
string(REGEX MATCH "License: Adobe-fonts\n( [^\n]*\n)+" _licence "${_texte}")
if(NOT _licence)
  message(FATAL_ERROR "The Adobe-fonts licence paragraph was not found in ${SOURCE}")
endif()
file(WRITE ${DESTINATION} "Adobe Font Metrics (the .afm files of this folder)\n${_copyright}\n\n${_licence}")
