# Builds the one-file page: the stylesheet, the core's factory and the page's
# script replace the template's references to them.
# Usage: cmake -DTEMPLATE=... -DSTYLE=... -DSCRIPT=... -DCORE=... -DOUTPUT=... -P inline_page.cmake
file(READ ${TEMPLATE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${CORE} core)

foreach(part style script core)
  string(FIND "${${part}}" "</script" closing)
  string(FIND "${${part}}" "</style" closingStyle)
  if(NOT closing EQUAL -1 OR NOT closingStyle EQUAL -1)
    message(FATAL_ERROR "${part} holds a closing tag and cannot be inlined")
  endif()
endforeach()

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
inline("<script src=\"tarvelo_core.js\"></script>" "<script>" core "</script>")
inline("<script type=\"module\" src=\"tarvelo.js\"></script>" "<script type=\"module\">" script "</script>")
file(WRITE ${OUTPUT} "${page}")
