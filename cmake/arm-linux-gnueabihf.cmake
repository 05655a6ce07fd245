# The core for 32-bit ARM Linux (hard float), run under qemu-arm: a compiler
# with no 128-bit integer.
set(TARVELO_CROSS_PROCESSOR arm)
set(TARVELO_CROSS_TRIPLE arm-linux-gnueabihf)
set(TARVELO_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
