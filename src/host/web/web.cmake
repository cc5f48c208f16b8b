# SPDX-License-Identifier: GPL-3.0-or-later
# The web page: the program layers as they are, the cairo-free part of the virtual
# printer, the hosts' shared key and pointer code, and the page host, linked into one
# WebAssembly module that site/ loads. Included from the top CMakeLists.txt under Emscripten.

kestrand_layer(kestrand_host_printer host/printer LINKS kestrand_machine
  ONLY escp_interpreter.cpp page_printer.cpp)
kestrand_layer(kestrand_host_cli host/cli LINKS kestrand_host_printer ONLY key_names.cpp)
kestrand_layer(kestrand_host_screen host/screen LINKS kestrand_machine
  ONLY pointer_overlay.cpp shown_picture.cpp window_title.cpp)
# The page speaks the window's key vocabulary, so it takes the window's key map (which
# needs SDL's key names only, from the toolchain's own headers) rather than a copy of it.
kestrand_layer(kestrand_host_web host/web ${CMAKE_SOURCE_DIR}/src/host/sdl/key_map.cpp
  SEES host/sdl
  LINKS kestrand_host_cli kestrand_host_screen kestrand_app
  EXCLUDE web_main.cpp durable_fsync.cpp drive_import.cpp)

set(KESTRAND_WEB_ENTRIES web_main.cpp durable_fsync.cpp drive_import.cpp)
set(KESTRAND_SITE ${CMAKE_BINARY_DIR}/site)

# Asyncify instruments every function that may be on the stack when a wait hands control
# back to the browser, and takes every indirect call for one that may wait. These make
# only indirect calls that never do, yet left instrumented they drag in every caller (the
# screen's cells and pixels, the status line, the read-outs), which then run slower on
# every key: the allocator's and the exceptions' failure paths (they end in abort here),
# the formatting of numbers (its writes go to a string or the console) and the keyboard's
# full-buffer beep (the page's tones do not wait). A name that no longer matches only
# warns at the link and costs speed, not correctness.
set(KESTRAND_ASYNCIFY_NEVER_WAITS
  "operator new*" "std::__2::__throw_*" "__cxa_*"
  printf_core out pop_arg vsnprintf snprintf sn_write
  "kestrand::machine::Keyboard::push(kestrand::machine::KeyStroke)")
set(KESTRAND_ASYNCIFY_REMOVE ${CMAKE_BINARY_DIR}/asyncify_never_waits.txt)
list(JOIN KESTRAND_ASYNCIFY_NEVER_WAITS "\n" KESTRAND_ASYNCIFY_LINES)
file(GENERATE OUTPUT ${KESTRAND_ASYNCIFY_REMOVE} CONTENT "${KESTRAND_ASYNCIFY_LINES}\n")

set(KESTRAND_WEB_LINK
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=262144 -sASYNCIFY_REMOVE=@${KESTRAND_ASYNCIFY_REMOVE}
  -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=33554432 -sTOTAL_STACK=1048576
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFILESYSTEM -lidbfs.js
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,stringToUTF8
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sMODULARIZE -sEXPORT_NAME=StartKestrand)
# The fsync of drive C and the calls the page's script makes are in the module itself, not
# in an archive that would leave them out for want of a caller.
list(TRANSFORM KESTRAND_WEB_ENTRIES PREPEND ${CMAKE_SOURCE_DIR}/src/host/web/)
add_executable(kestrand_web ${KESTRAND_WEB_ENTRIES})
target_include_directories(kestrand_web PRIVATE ${KESTRAND_INCLUDE_ROOTS}/kestrand_host_web)
target_link_libraries(kestrand_web PRIVATE kestrand_host_web)
target_link_options(kestrand_web PRIVATE ${KESTRAND_WEB_LINK})
set_target_properties(kestrand_web PROPERTIES OUTPUT_NAME kestrand SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${KESTRAND_SITE} LINK_DEPENDS ${KESTRAND_ASYNCIFY_REMOVE})

# The page's own files and the PDF library from the pinned npm packages (package-lock.json).
file(GLOB KESTRAND_SITE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/host/web/site/*)
list(FILTER KESTRAND_SITE_FILES EXCLUDE REGEX "/README\\.md$")
set(KESTRAND_PDF_LIB ${CMAKE_SOURCE_DIR}/node_modules/pdf-lib/dist/pdf-lib.min.js)
add_custom_target(kestrand_site ALL
  COMMAND ${CMAKE_COMMAND} -E copy ${KESTRAND_SITE_FILES} ${KESTRAND_SITE}
  COMMAND ${CMAKE_COMMAND} -E copy ${KESTRAND_PDF_LIB} ${KESTRAND_SITE}/pdf-lib.min.js
  DEPENDS kestrand_web ${KESTRAND_SITE_FILES} ${KESTRAND_PDF_LIB}
  COMMENT "Assembling the page in ${KESTRAND_SITE}")
include(${CMAKE_SOURCE_DIR}/src/host/web/installed/installed.cmake)
