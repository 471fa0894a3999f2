target_sources(korvan_framework_docview PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CArchive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocument.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CDocumentFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CMultiDocTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewWidget.cpp)
# What the program file takes of this floor, without Qt.
target_sources(korvan_framework_files PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FilePath.cpp)
