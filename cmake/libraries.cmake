# The installed libraries; packages.txt names their packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
# For a window that another program destroys: SDL's X11 driver leaves Xlib's errors to the program.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(Drawing REQUIRED IMPORTED_TARGET pangocairo librsvg-2.0 freetype2)
pkg_check_modules(Gio REQUIRED IMPORTED_TARGET gio-2.0)
pkg_check_modules(FluidSynth REQUIRED IMPORTED_TARGET fluidsynth)
# The game only compiles against these and loads them when a video first plays; the tests link them to make clips.
pkg_check_modules(Video REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Poco REQUIRED COMPONENTS Net NetSSL)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
