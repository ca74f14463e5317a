# skerry_library(NAME SOURCES_DIR DEPS...) builds one static library from every .cpp in a folder,
# so adding a file to a module needs no CMake edit.
function(skerry_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC skerry_options ${ARGN})
  else()
    # A module with headers only (or not written yet) still carries its dependencies.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE skerry_options ${ARGN})
  endif()
endfunction()

# skerry_test(NAME DIR DEPS...) builds one GoogleTest binary from every .cpp in a test folder and
# registers its cases with CTest.
function(skerry_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE skerry_options GTest::gtest GTest::gmock GTest::gtest_main ${ARGN})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SKERRY_SOURCE_DIR=${PROJECT_SOURCE_DIR};ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
endfunction()
