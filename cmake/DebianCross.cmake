# Toolchain for Debian's cross compilers and multiarch libraries; programs run under qemu-user.
# TQ880_TRIPLET names the target, such as arm-linux-gnueabihf.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TQ880_TRIPLET)
string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${TQ880_TRIPLET}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${TQ880_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${TQ880_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${TQ880_TRIPLET})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR})
