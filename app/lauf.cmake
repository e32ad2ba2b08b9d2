# tsp_lauf: what the programs put around one computation and share: the
# progress text, the time limit, Ctrl-C and the progress line of the
# headless commands. No window library.
find_package(Threads REQUIRED)
add_library(tsp_lauf STATIC ${CMAKE_CURRENT_SOURCE_DIR}/fortschritt_text.cpp
                            ${CMAKE_CURRENT_SOURCE_DIR}/waechter.cpp)
target_include_directories(tsp_lauf PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tsp_lauf PUBLIC tsp_solver Threads::Threads)
