# The library targets, in build order. Each folder may use only the folders above it.

# Every program links the whole game library; with the sanitizers' debug information a link needs several
# GB. Links run at most one per 3 GB of memory (6 GB with the sanitizers) at a time, whatever -j says.
cmake_host_system_information(RESULT _link_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(KELVARN_SANITIZE OR KELVARN_TSAN)
  math(EXPR _link_jobs "${_link_memory_mib} / 6144")
else()
  math(EXPR _link_jobs "${_link_memory_mib} / 3072")
endif()
if(_link_jobs LESS 1)
  set(_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS kelvarn_link=${_link_jobs})
set(CMAKE_JOB_POOL_LINK kelvarn_link)

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(fmt REQUIRED)

kelvarn_library(kelvarn_core src/core DEPS Threads::Threads)
kelvarn_library(kelvarn_engine src/engine DEPS kelvarn_core fmt::fmt ZLIB::ZLIB PkgConfig::ICU PkgConfig::SDL2)
kelvarn_library(kelvarn_fw src/engine/fw DEPS kelvarn_engine PkgConfig::SDL2 PkgConfig::EPOXY PNG::PNG)
kelvarn_library(kelvarn_sound src/engine/sound DEPS kelvarn_engine)
kelvarn_library(kelvarn_model src/model DEPS kelvarn_engine)
# The record wire reader and writer sit in their own sub-folder of the model library.
file(GLOB _model_wire_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/model/wire/*.cpp)
target_sources(kelvarn_model PRIVATE ${_model_wire_srcs})
kelvarn_library(kelvarn_copy src/copy DEPS kelvarn_model)
# The asset cache reads records (model) and makes textures and shaders (framework layer).
kelvarn_library(kelvarn_assets src/assets DEPS kelvarn_model kelvarn_fw ZLIB::ZLIB)
# The game's folders hold one record graph whose types refer to each other in every direction: they
# build into one library.
set(KELVARN_GAME_FOLDERS sim body level script ai view gui shell menu igm)
set(_game_srcs)
foreach(_folder ${KELVARN_GAME_FOLDERS})
  file(GLOB _folder_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/${_folder}/*.cpp)
  list(APPEND _game_srcs ${_folder_srcs})
endforeach()
set(KELVARN_GAME_TEST_FOLDERS ${KELVARN_GAME_FOLDERS})
add_library(kelvarn_game STATIC ${_game_srcs} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/empty.cpp)
# The script-function root dispatches over some 320 classes. GCC's sequence-point check walks those long
# expansions for minutes, and so does the variable tracking of debug information (several minutes and 6 GB
# per unit in the sanitizer build): these units build without both, in about a minute each.
file(GLOB _function_root_units CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/script/function_data*.cpp)
set_source_files_properties(${_function_root_units} PROPERTIES COMPILE_OPTIONS "-Wno-sequence-point;-g0")
# Some game units and their tests need up to 3 GB to compile (more under the sanitizers): at most one per
# 3 GB (4.5 GB with the sanitizers) of memory compiles at a time, whatever -j says, so that a parallel
# build does not run the machine out of memory. The game's test programs share the pool.
cmake_host_system_information(RESULT _memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
if(KELVARN_SANITIZE OR KELVARN_TSAN)
  math(EXPR _game_jobs "${_memory_mib} / 4608")
else()
  math(EXPR _game_jobs "${_memory_mib} / 3072")
endif()
if(_game_jobs LESS 1)
  set(_game_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS kelvarn_game_compile=${_game_jobs})
set_target_properties(kelvarn_game PROPERTIES JOB_POOL_COMPILE kelvarn_game_compile)
target_include_directories(kelvarn_game PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_compile_options(kelvarn_game PRIVATE ${KELVARN_WARNINGS})
target_link_libraries(kelvarn_game PUBLIC kelvarn_assets kelvarn_copy kelvarn_sound kelvarn_fw)
set_property(GLOBAL APPEND PROPERTY KELVARN_LIBRARIES kelvarn_game)
kelvarn_library(kelvarn_platform src/platform DEPS kelvarn_game PkgConfig::SDL2)
# The program's start-up and end (src/app without main.cpp, so that tests can link it).
file(GLOB _app_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/app/*.cpp)
list(REMOVE_ITEM _app_srcs ${CMAKE_CURRENT_SOURCE_DIR}/src/app/main.cpp)
add_library(kelvarn_app STATIC ${_app_srcs} ${CMAKE_CURRENT_SOURCE_DIR}/cmake/empty.cpp)
target_include_directories(kelvarn_app PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_compile_options(kelvarn_app PRIVATE ${KELVARN_WARNINGS})
target_link_libraries(kelvarn_app PUBLIC kelvarn_platform ${CMAKE_DL_LIBS})

# Everything linked together: the program, the tools and the cross-folder tests use this.
add_library(kelvarn_all INTERFACE)
target_link_libraries(kelvarn_all INTERFACE kelvarn_app kelvarn_platform kelvarn_game kelvarn_assets kelvarn_copy kelvarn_model kelvarn_sound kelvarn_fw kelvarn_engine kelvarn_core)

# The executable.
add_executable(kelvarn src/app/main.cpp)
kelvarn_program(kelvarn)
target_link_libraries(kelvarn PRIVATE kelvarn_all)
target_compile_options(kelvarn PRIVATE ${KELVARN_WARNINGS})
set_target_properties(kelvarn PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Tools: one program per tools/*.cpp.
file(GLOB _tools CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/*.cpp)
foreach(_tool ${_tools})
  get_filename_component(_name ${_tool} NAME_WE)
  add_executable(${_name} ${_tool})
  kelvarn_program(${_name})
  target_link_libraries(${_name} PRIVATE kelvarn_all)
  target_compile_options(${_name} PRIVATE ${KELVARN_WARNINGS})
  set_target_properties(${_name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endforeach()

if(KELVARN_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  kelvarn_tests(test_core core DEPS kelvarn_core)
  kelvarn_tests(test_engine engine DEPS kelvarn_engine)
  kelvarn_tests(test_fw engine/fw DEPS kelvarn_fw)
  kelvarn_tests(test_sound engine/sound DEPS kelvarn_sound)
  kelvarn_tests(test_model model DEPS kelvarn_model)
  kelvarn_tests(test_copy copy DEPS kelvarn_copy)
  kelvarn_tests(test_assets assets DEPS kelvarn_assets)
  foreach(_folder ${KELVARN_GAME_TEST_FOLDERS})
    kelvarn_tests(test_${_folder} ${_folder} DEPS kelvarn_game)
    if(TARGET test_${_folder})
      set_target_properties(test_${_folder} PROPERTIES JOB_POOL_COMPILE kelvarn_game_compile)
    endif()
  endforeach()
  # The script-function tests build hundreds of function classes in one unit: like the root's units, they
  # build without debug information (with it, a sanitizer build of one needs more than 6 GB).
  file(GLOB _function_test_units CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/script/function_*_test.cpp)
  set_source_files_properties(${_function_test_units} PROPERTIES COMPILE_OPTIONS -g0)
  kelvarn_tests(test_platform platform DEPS kelvarn_platform)
  kelvarn_tests(test_app app DEPS kelvarn_all)
  # The program tests start the built program.
  if(TARGET test_app)
    add_dependencies(test_app kelvarn)
    target_compile_definitions(test_app PRIVATE KELVARN_PROGRAM_PATH="$<TARGET_FILE:kelvarn>")
  endif()
endif()

# Benchmarks: bench/<folder>_*.cpp become bench_<folder>.
if(KELVARN_BENCH)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    foreach(_folder core engine fw sound model copy assets ${KELVARN_GAME_FOLDERS} platform app)
      file(GLOB _b CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/${_folder}_*.cpp)
      if(_b)
        kelvarn_bench(bench_${_folder} SOURCES ${_b} DEPS kelvarn_all)
      endif()
    endforeach()
  endif()
endif()

include(cmake/BuildRevision.cmake)
