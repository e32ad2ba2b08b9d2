# toolkit-demo: the drawing platform and the toolkit in a window (or headless
# from an input script).
add_executable(toolkit-demo ${CMAKE_CURRENT_SOURCE_DIR}/toolkit_demo.cpp)
target_link_libraries(toolkit-demo PRIVATE tsp_toolkit)
if(TSP_WITH_SDL)
  target_link_libraries(toolkit-demo PRIVATE tsp_platform_sdl)
  target_compile_definitions(toolkit-demo PRIVATE TSP_DEMO_WITH_SDL)
endif()
