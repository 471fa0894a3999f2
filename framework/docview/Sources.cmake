target_sources(korvan_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CDocTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMultiDocTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilePath.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewWidget.cpp)
target_sources(korvan_framework PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocumentFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CFile.cpp)
