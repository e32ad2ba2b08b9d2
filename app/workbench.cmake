# The window program: the main program as a library (the scenario tests drive
# it through the scripted backend) and the executable with the SDL2 window.
add_library(tsp_hauptprogramm STATIC ${CMAKE_CURRENT_SOURCE_DIR}/hauptprogramm.cpp
                                     ${CMAKE_CURRENT_SOURCE_DIR}/fensterlauf.cpp)
target_include_directories(tsp_hauptprogramm PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tsp_hauptprogramm PUBLIC tsp_workbench tsp_solver tsp_lauf)

if(TSP_WITH_SDL)
  add_executable(tsp-workbench ${CMAKE_CURRENT_SOURCE_DIR}/tsp_workbench.cpp)
  target_link_libraries(tsp-workbench PRIVATE tsp_hauptprogramm tsp_platform_sdl)
endif()
