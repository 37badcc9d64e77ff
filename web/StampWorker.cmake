# Writes the service worker into the page's folder with the digest of the build's files in
# its cache name: cmake -DSOURCE=web/sw.js -DPAGE=<folder> -P web/StampWorker.cmake
set(digests "")
foreach(f index.html index.js index.wasm index.data manifest.json)
  file(SHA256 ${PAGE}/${f} d)
  string(APPEND digests ${d})
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 build)
file(READ ${SOURCE} worker)
string(REPLACE "@BUILD@" ${build} worker "${worker}")
file(WRITE ${PAGE}/sw.js "${worker}")
