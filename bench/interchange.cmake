# orvtool's import and export, against the Open Asset Import Library's own
# load of the same files.
target_link_libraries(bench_interchange PRIVATE orvtool_interchange)
