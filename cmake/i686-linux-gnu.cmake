# The core for 32-bit x86 Linux, run under qemu-i386: a compiler with no
# 128-bit integer, whose doubles may live in x87 registers.
set(TARVELO_CROSS_PROCESSOR i686)
set(TARVELO_CROSS_TRIPLE i686-linux-gnu)
set(TARVELO_CROSS_EMULATOR qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
