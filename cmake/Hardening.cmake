# Hardens every program of the build as Debian's dpkg-buildflags hardens its
# packages (hardening=+all): stack protector, fortified C library calls,
# stack clash and control-flow protection (branch protection on AArch64),
# and a position-independent executable with full RELRO and immediate
# binding. Included on Linux only: the link flags are ELF's, and the other
# systems' own defaults differ.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

add_compile_options(-fstack-protector-strong -fstack-clash-protection)
# Control-flow protection is each architecture's own: x86's, or AArch64's
# branch protection.
check_cxx_compiler_flag(-fcf-protection ZUMEKO_HAS_CF_PROTECTION)
check_cxx_compiler_flag(-mbranch-protection=standard ZUMEKO_HAS_BRANCH_PROTECTION)
if(ZUMEKO_HAS_CF_PROTECTION)
  add_compile_options(-fcf-protection)
elseif(ZUMEKO_HAS_BRANCH_PROTECTION)
  add_compile_options(-mbranch-protection=standard)
endif()
# Fortified calls need the optimiser. Some compilers define the macro
# already, at another level, and redefining it warns.
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
