# The library targets, in build order. Each folder may use only the folders above it.

kelvarn_library(kelvarn_core src/core DEPS Threads::Threads)

kelvarn_library(kelvarn_engine src/engine DEPS kelvarn_core)

# The executable.
add_executable(kelvarn src/app/main.cpp)
target_link_libraries(kelvarn PRIVATE kelvarn_engine)
target_compile_options(kelvarn PRIVATE ${KELVARN_WARNINGS})
set_target_properties(kelvarn PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

if(KELVARN_TESTS)
  enable_testing()
  find_package(GTest REQUIRED)
  include(GoogleTest)
  kelvarn_tests(test_core core DEPS kelvarn_core)
  kelvarn_tests(test_engine engine DEPS kelvarn_engine)
endif()

if(KELVARN_BENCH)
  find_package(benchmark QUIET)
  if(benchmark_FOUND)
    file(GLOB _core_bench CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/core_*.cpp)
    if(_core_bench)
      kelvarn_bench(bench_core SOURCES ${_core_bench} DEPS kelvarn_core)
    endif()
  endif()
endif()
