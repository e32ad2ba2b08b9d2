# The browser build (emscripten, scripts/web.sh): the libraries the window
# program needs and the program itself on the browser backend, into
# tsp-workbench.js/.wasm/.worker.js beside the page.
#
# Threads: the program runs on a thread of its own (PROXY_TO_PTHREAD), so its
# polling loops block as on the desktop while the browser's main thread stays
# free for the page; the method runs on one more thread as on the desktop,
# and branch and bound's search on as many as the browser reports cores (at
# most 16, see solver/bab_parallel.cpp) or as the page's ?threads= asks
# (Module.tspFaeden). All of them come from the pool made
# at start-up: a thread started beyond it would wait for the page's thread. The memory is fixed:
# growing shared memory slows every access from JavaScript, and 75 cities
# need far less.
# Exceptions (a cancelled run ends by one, from the worker to the caller)
# are emscripten's JavaScript-based ones: Debian's prebuilt C++ runtime has
# no variant for WebAssembly's own, and with it a caught exception is lost.
set(TSP_WEB_FLAGS -pthread -fexceptions -msimd128)
add_compile_options(${TSP_WEB_FLAGS})
add_link_options(${TSP_WEB_FLAGS})
set(THREADS_PREFER_PTHREAD_FLAG ON)

foreach(dir platform toolkit workbench solver)
  add_subdirectory(${dir})
endforeach()

# The window program's run loop without the desktop's headless helpers.
add_executable(tsp-workbench
  ${PROJECT_SOURCE_DIR}/app/fenster/tsp_workbench_web.cpp
  ${PROJECT_SOURCE_DIR}/app/fenster/hauptprogramm.cpp
  ${PROJECT_SOURCE_DIR}/app/fenster/fensterlauf.cpp
  ${PROJECT_SOURCE_DIR}/app/fenster/uebungslauf.cpp
  ${PROJECT_SOURCE_DIR}/app/fenster/beikasten.cpp
  ${PROJECT_SOURCE_DIR}/app/lauf/fortschritt_text.cpp
  ${PROJECT_SOURCE_DIR}/app/lauf/html_text.cpp
  ${PROJECT_SOURCE_DIR}/app/lauf/rechenweg_seite.cpp
  ${PROJECT_SOURCE_DIR}/app/lauf/rechenweg_karte.cpp
  ${PROJECT_SOURCE_DIR}/app/lauf/rechenweg_baum.cpp
  ${PROJECT_SOURCE_DIR}/app/lauf/rechenweg_sammler.cpp)
# The title bar shows the project's version, as on the desktop.
configure_file(${PROJECT_SOURCE_DIR}/packaging/programmversion.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/erzeugt/programmversion.h @ONLY)
target_include_directories(tsp-workbench PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/erzeugt)
target_link_libraries(tsp-workbench PRIVATE tsp_workbench tsp_solver tsp_platform_web)
set_target_properties(tsp-workbench PROPERTIES SUFFIX .js)
target_link_options(tsp-workbench PRIVATE
  -sPROXY_TO_PTHREAD=1
  "-sPTHREAD_POOL_SIZE=Math.max(Math.min(navigator.hardwareConcurrency||1,16),Module.tspFaeden||0)+2"
  -sINITIAL_MEMORY=536870912
  -sTOTAL_STACK=1048576
  -sDEFAULT_PTHREAD_STACK_SIZE=8388608
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
  "-sEXPORTED_FUNCTIONS=['_main','_tsp_web_open','_tsp_web_download','_tsp_web_picture','_tsp_web_carry','_tsp_web_resume']"
  --pre-js ${PROJECT_SOURCE_DIR}/platform/web/web_seite.js)
set_property(TARGET tsp-workbench APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/platform/web/web_seite.js)

# The browser half of bench/web_vergleich.cpp (bench/web.md), with swiss42
# built in; its page is bench/web_vergleich.html.
add_executable(tsp-web-vergleich ${PROJECT_SOURCE_DIR}/bench/web_vergleich.cpp)
target_include_directories(tsp-web-vergleich PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tsp-web-vergleich PRIVATE tsp_solver)
set_target_properties(tsp-web-vergleich PROPERTIES SUFFIX .js)
target_link_options(tsp-web-vergleich PRIVATE
  -sPROXY_TO_PTHREAD=1
  "-sPTHREAD_POOL_SIZE=Math.min(navigator.hardwareConcurrency||1,16)+2"
  -sINITIAL_MEMORY=536870912
  -sEXIT_RUNTIME=1
  -sDEFAULT_PTHREAD_STACK_SIZE=8388608
  --embed-file ${PROJECT_SOURCE_DIR}/tests/data/tsplib/swiss42.tsp@/daten/swiss42.tsp)
