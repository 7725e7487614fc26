# pugixml, libqrencode, SimpleIni and jni.h, gathered in the target tq880_dependencies.

find_path(PUGIXML_INCLUDE_DIR pugixml.hpp REQUIRED)
find_library(PUGIXML_LIBRARY pugixml REQUIRED)
find_path(QRENCODE_INCLUDE_DIR qrencode.h REQUIRED)
find_library(QRENCODE_LIBRARY qrencode REQUIRED)
find_path(SIMPLEINI_INCLUDE_DIR SimpleIni.h REQUIRED)

add_library(tq880_dependencies INTERFACE)
target_include_directories(tq880_dependencies SYSTEM INTERFACE
                           ${PUGIXML_INCLUDE_DIR} ${QRENCODE_INCLUDE_DIR} ${SIMPLEINI_INCLUDE_DIR})
target_link_libraries(tq880_dependencies INTERFACE ${PUGIXML_LIBRARY} ${QRENCODE_LIBRARY})
target_compile_definitions(tq880_dependencies INTERFACE SI_NO_CONVERSION SI_IMPLEMENTATION)

# The NDK has jni.h in its sysroot. Elsewhere a JDK's serves, for cross builds too.
if(NOT ANDROID)
    find_path(JNI_INCLUDE_DIR jni.h HINTS ENV JAVA_HOME /usr/lib/jvm/default-java PATH_SUFFIXES include REQUIRED)
    target_include_directories(tq880_dependencies SYSTEM INTERFACE ${JNI_INCLUDE_DIR} ${JNI_INCLUDE_DIR}/linux)
endif()
