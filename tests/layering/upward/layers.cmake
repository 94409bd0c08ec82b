# A two-layer tree where the lower layer reaches up and one file is in no layer.
set(LAYERS low high)
set(FOLDERS_low low)
set(FILES_low low/uses_high.cpp)
set(ALLOWED_low low)
set(FOLDERS_high high)
set(FILES_high high/top.cpp)
set(ALLOWED_high high low)
