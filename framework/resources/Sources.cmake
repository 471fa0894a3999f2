target_sources(korvan_framework_commands PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AcceleratorTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Bitmap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ByteReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormattedString.cpp
  ${CMAKE_CURRENT_LIST_DIR}/IconGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceModules.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceTypes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringBlock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolbarTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VersionInfo.cpp)

# The framework's own texts, looked up after the program's.
korvan_add_resources(korvan_framework_resources
  SCRIPT ${CMAKE_CURRENT_LIST_DIR}/framework.rc
  ROLE Framework
  INCLUDES ${CMAKE_CURRENT_LIST_DIR}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ResourceConstants.h)
target_include_directories(korvan_framework_resources PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
target_sources(korvan_framework_commands PRIVATE $<TARGET_OBJECTS:korvan_framework_resources>)
