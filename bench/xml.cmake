# The XML benchmark compares the toolkit with libxml2 and pugixml.
find_package(LibXml2 REQUIRED)
find_package(pugixml REQUIRED)
target_link_libraries(bench_xml PRIVATE LibXml2::LibXml2 pugixml::pugixml)
