# tsp-batch: the headless command. Model, file formats, solver and the
# offscreen screen drawing (render); no window library is linked. Each
# command has its request, run and writer in a batch_*.cpp of its own;
# batch_gemeinsam.cpp holds what they share.
find_package(nlohmann_json 3 REQUIRED)
find_package(CLI11 REQUIRED)
file(GLOB TSP_BATCH_TEILE CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/batch_*.cpp)
add_executable(tsp-batch ${CMAKE_CURRENT_SOURCE_DIR}/tsp_batch.cpp ${TSP_BATCH_TEILE})
target_include_directories(tsp-batch PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tsp-batch PRIVATE tsp_solver tsp_lauf tsp_workbench tsp_vergleich nlohmann_json::nlohmann_json CLI11::CLI11)
