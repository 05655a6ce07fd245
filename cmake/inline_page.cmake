# Builds the one-file page: the stylesheet, the core's factory, the page's
# script and the icon (as a data: address) replace the template's references
# to them.
# The script is the page's modules in order, the ones imported first: they
# become one module, without their import lines (their exports stay, and
# are harmless in an inline module).
# The core's WebAssembly goes in gzip-compressed (gzip -n, so the page is the
# same from one build to the next) and in base64, as a data block.
# Usage: cmake -DTEMPLATE=... -DSTYLE=... "-DSCRIPTS=a.mjs;b.js" -DCORE=... -DWASM=...
#          -DICON=... -DOUTPUT=... -P inline_page.cmake
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
set(script "")
foreach(module ${SCRIPTS})
  file(READ ${module} text)
  # An import is one line: one over several would leave its rest behind.
  if(text MATCHES "(^|\n)import [^\n]*[^;\n]\n")
    message(FATAL_ERROR "${module}: an import that does not end on its first line")
  endif()
  string(REGEX REPLACE "(^|\n)import [^\n]*" "\\1" text "${text}")
  string(APPEND script "${text}\n")
endforeach()
file(READ ${CORE} core)
execute_process(COMMAND gzip -9 -n -c ${WASM} OUTPUT_FILE ${OUTPUT}.wasm.gz
  RESULT_VARIABLE failed)
if(NOT failed)
  execute_process(COMMAND base64 -w 0 ${OUTPUT}.wasm.gz OUTPUT_VARIABLE code
    RESULT_VARIABLE failed)
endif()
if(failed)
  message(FATAL_ERROR "The core's code could not be compressed (${failed})")
endif()
file(READ ${ICON} icon)

# The icon as a data: address: without its declaration, comments and line
# breaks, with the characters an address cannot hold escaped.
string(REGEX REPLACE "<\\?xml[^>]*>" "" icon "${icon}")
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" icon "${icon}")
string(REGEX REPLACE "[\r\n]+ *" " " icon "${icon}")
string(STRIP "${icon}" icon)
string(REPLACE "%" "%25" icon "${icon}")
foreach(pair "#;%23" "<;%3C" ">;%3E" "\";'")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(REPLACE "${from}" "${to}" icon "${icon}")
endforeach()
set(iconLink "<link rel=\"icon\" type=\"image/svg+xml\" href=\"data:image/svg+xml,${icon}\">")

foreach(part style script core)
  string(FIND "${${part}}" "</script" closing)
  string(FIND "${${part}}" "</style" closingStyle)
  if(NOT closing EQUAL -1 OR NOT closingStyle EQUAL -1)
    message(FATAL_ERROR "${part} holds a closing tag and cannot be inlined")
  endif()
endforeach()

# The page's own script and style sheet go in without their comments and
# indentation, which the sources keep for their readers. The script has no
# string or template that spans lines, so a line that starts with "//" is
# a comment, and leading spaces are indentation.
string(REGEX REPLACE "\n[ ]*//[^\n]*" "" script "${script}")
string(REGEX REPLACE "\n[ ]+" "\n" script "${script}")
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" style "${style}")
string(REGEX REPLACE "\n[ ]+" "\n" style "${style}")
string(REGEX REPLACE "\n\n+" "\n" style "${style}")

# The replacement is passed by name: its text is never evaluated again.
function(inline reference open content close)
  string(FIND "${page}" "${reference}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${TEMPLATE} does not reference ${reference}")
  endif()
  string(LENGTH "${reference}" length)
  string(SUBSTRING "${page}" 0 ${at} before)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${page}" ${after} -1 rest)
  set(page "${before}${open}\n${${content}}${close}${rest}" PARENT_SCOPE)
endfunction()
inline("<link rel=\"stylesheet\" href=\"tarvelo.css\">" "<style>" style "</style>")
string(REPLACE "<link rel=\"icon\" href=\"tarvelo.svg\">" "${iconLink}" page "${page}")
inline("<script id=\"coreCode\" type=\"application/gzip\"></script>"
  "<script id=\"coreCode\" type=\"application/gzip\">" code "</script>")
inline("<script src=\"tarvelo_core.js\"></script>" "<script>" core "</script>")
inline("<script type=\"module\" src=\"tarvelo.js\"></script>" "<script type=\"module\">" script "</script>")
file(WRITE ${OUTPUT} "${page}")
