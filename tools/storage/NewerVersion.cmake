# cmake -DVERSION=GameConfigVersion.json -DCATALOG=ListSongServers.json -DOUT=server.json -P ...
# The built-in data version raised by one, naming the song list that NewerCatalog.cmake writes.
file(READ ${VERSION} version)
file(READ ${CATALOG} catalog)
string(JSON data_version GET ${version} Version)
string(JSON song_version GET ${catalog} Version)
math(EXPR data_version "${data_version} + 1")
math(EXPR song_version "${song_version} + 1")
string(JSON version SET ${version} Version ${data_version})
string(JSON version SET ${version} VersionSongServes ${song_version})
file(WRITE ${OUT} "${version}\n")
