# The charts link Qt's Charts (and with them Qt's OpenGL) and Svg, which no
# start of the windows needs: they stay out of the framework's archive. Tests
# link korvan_charts itself; the windows module links the loader, which takes
# them from the charts module at the first chart (ChartModule.h).
add_library(korvan_charts STATIC ${CMAKE_CURRENT_LIST_DIR}/LineChart.cpp)
target_link_libraries(korvan_charts PUBLIC korvan_framework_drawing PRIVATE Qt6::Widgets Qt6::Svg Qt6::Charts)
add_library(korvan_chart_loader OBJECT ${CMAKE_CURRENT_LIST_DIR}/ChartModuleLoader.cpp)
target_link_libraries(korvan_chart_loader PRIVATE korvan_framework_core)
