target_sources(korvan_framework_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ApplicationFace.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CObject.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CRuntimeClass.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Diagnostics.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrustedModule.cpp)
