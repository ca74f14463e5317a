# Every target of ours links skerry_options: warnings, sanitizers and the include root.
add_library(skerry_options INTERFACE)
target_include_directories(skerry_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(skerry_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A debug tree links the engine and the game into every test binary; compressed debug sections
  # keep it to a fraction of the disk it would take.
  target_compile_options(skerry_options INTERFACE $<$<CONFIG:Debug>:-gz>)
  target_link_options(skerry_options INTERFACE $<$<CONFIG:Debug>:-gz>)
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # Clang's checks beyond -Wall -Wextra that catch real faults: names that shadow others, cases
  # that fall through, loops whose variable never changes, values maybe read before they are set,
  # a comma where a semicolon was meant, conversions that lose bits, overrides left unmarked,
  # deprecated copies, and free functions without a declaration (a twin in another file).
  target_compile_options(skerry_options INTERFACE -Wshadow-all -Wimplicit-fallthrough -Wloop-analysis
    -Wconditional-uninitialized -Wcomma -Wshorten-64-to-32 -Wimplicit-int-conversion -Wfloat-conversion
    -Wsuggest-override -Wnon-virtual-dtor -Wdeprecated -Wundefined-func-template -Wmissing-prototypes
    -Wextra-semi -Wformat=2 -Wundef -Wunreachable-code)
endif()
if(SKERRY_SANITIZE)
  # Line tables are all a sanitizer report needs.
  target_compile_options(skerry_options INTERFACE -g1 -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(skerry_options INTERFACE -fsanitize=address,undefined)
endif()
if(SKERRY_TSAN)
  # The store's writer thread and whatever it shares with the game's thread; -O1 keeps it quick.
  target_compile_options(skerry_options INTERFACE -g1 -O1 -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(skerry_options INTERFACE -fsanitize=thread)
endif()
