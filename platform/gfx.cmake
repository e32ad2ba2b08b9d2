# The drawing platform. tsp_platform_gfx: canvas, font, input with the
# scripted backend, PNG files; needs no window library, so tests and scripted
# runs work without a display. tsp_platform_sdl: the SDL2 window backend.

find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(GIF REQUIRED)

# The font table is generated from the console font while building.
set(TSP_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA8.psf.gz
    CACHE FILEPATH "8 x 8 PSF console font with a Unicode table (Debian console-setup-linux)")
if(NOT EXISTS ${TSP_CONSOLE_FONT})
  message(FATAL_ERROR "Console font ${TSP_CONSOLE_FONT} not found: install console-setup-linux")
endif()
add_executable(tsp_psf2font tools/psf2font.cpp)
target_include_directories(tsp_psf2font PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(tsp_psf2font PRIVATE ZLIB::ZLIB)
set(TSP_FONT_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/font_data.cpp)
add_custom_command(
  OUTPUT ${TSP_FONT_SOURCE}
  COMMAND tsp_psf2font ${TSP_CONSOLE_FONT} ${TSP_FONT_SOURCE}
  DEPENDS tsp_psf2font ${TSP_CONSOLE_FONT}
  COMMENT "Generating the screen font from ${TSP_CONSOLE_FONT}"
  VERBATIM)

add_library(tsp_platform_gfx STATIC
  graphics.cpp
  input.cpp
  skript/script.cpp
  png.cpp
  gif.cpp
  ${TSP_FONT_SOURCE}
)
target_link_libraries(tsp_platform_gfx PUBLIC tsp_platform_core PRIVATE PNG::PNG GIF::GIF)

if(TSP_WITH_SDL)
  find_package(SDL2 REQUIRED)
  add_library(tsp_platform_sdl STATIC sdl_backend.cpp)
  target_link_libraries(tsp_platform_sdl PUBLIC tsp_platform_gfx PRIVATE SDL2::SDL2)
endif()
