# Writes the site's service worker from its template: the list of the
# site's files and a cache name made of the version and a digest of those
# files, so that any change of the site gives a new cache.
#   cmake -DSITE=folder -DNAMES=a.js,b.css,... -DTEMPLATE=sw.js -DVERSION=x.y.z
#         -P service_worker.cmake
string(REPLACE "," ";" names "${NAMES}")
list(SORT names)
set(digests "")
set(files "\"./\"")
foreach(name IN LISTS names)
  file(SHA256 "${SITE}/${name}" digest)
  string(APPEND digests "${digest} ${name}\n")
  string(APPEND files ",\n  \"./${name}\"")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING "${digest}" 0 16 digest)
file(READ "${TEMPLATE}" text)
string(REPLACE "@CACHE_NAME@" "capcode-${VERSION}-${digest}" text "${text}")
string(REPLACE "@FILES@" "${files}" text "${text}")
file(WRITE "${SITE}/sw.js" "${text}")
