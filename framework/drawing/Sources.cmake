target_sources(korvan_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CDC.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CPen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DrawingExport.cpp)
