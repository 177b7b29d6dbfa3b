# The codec benchmark needs only the image toolkit.
set_property(TARGET ${target} PROPERTY LINK_LIBRARIES orv_image benchmark::benchmark)
