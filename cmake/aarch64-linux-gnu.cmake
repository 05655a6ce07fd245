# The core for 64-bit ARM Linux, run under qemu-aarch64.
set(TARVELO_CROSS_PROCESSOR aarch64)
set(TARVELO_CROSS_TRIPLE aarch64-linux-gnu)
set(TARVELO_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
