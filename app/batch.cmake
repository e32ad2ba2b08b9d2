# tsp-batch: the headless command. Model, file format and solver only; no
# window library is linked.
find_package(nlohmann_json 3 REQUIRED)
add_executable(tsp-batch ${CMAKE_CURRENT_SOURCE_DIR}/tsp_batch.cpp)
target_link_libraries(tsp-batch PRIVATE tsp_solver nlohmann_json::nlohmann_json)
