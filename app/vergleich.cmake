# The comparison writers of `tsp-batch compare` (table, CSV, JSON, chart).
# Needs the canvas and PNG files but no window.
find_package(nlohmann_json 3 REQUIRED)
add_library(tsp_vergleich STATIC ${CMAKE_CURRENT_SOURCE_DIR}/vergleich.cpp)
target_include_directories(tsp_vergleich PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(tsp_vergleich PUBLIC tsp_platform_gfx PRIVATE nlohmann_json::nlohmann_json)
