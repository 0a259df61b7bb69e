/*
 * Serves the packs built into the program, and a manifest with the name, size and digest of each.
 * One pass over the packs adds both the route and the manifest entry, so the two list the same
 * files. The manifest becomes JSON text once, after that pass, and each request gets a copy of it.
 */
#include "model/json/json.h"
#include "standin/core/digest.h"
#include "standin/core/realm.h"
#include "standin/features.h"

namespace standin {
namespace {

/// Downloaded entries hide the built-in ones of the same key. They can only use icons that content/ names.
constexpr std::pair<const char*, std::string_view> Packs[] = {
    {"packs/banners.xml", R"(<Pictures>
  <Picture key="Banners/Premium" icon="barbed-sun" tint="#ffe9b0" backdrop="#a04fd0" backdrop2="#35165e"/>
</Pictures>
)"},
};

struct ManifestEntry {
    std::string Name;
    model::List<std::string> Labels;
    int64_t Size = 0;
    std::string Sha256;

    FIELDS(Name, Labels, Size, Sha256)
};

struct Manifest {
    model::List<ManifestEntry> Files;

    FIELDS(Files)
};

}  // namespace

void AddContentHost(Realm& realm) {
    const std::string root = "/content";
    Manifest manifest;
    for (const auto& pack : Packs) {
        manifest.Files.Add({pack.first, {"download"}, std::ssize(pack.second), Sha256(pack.second)});
        // The handler outlives this loop, but may keep a reference because Packs has static
        // storage.
        realm.Web.Get(root + '/' + pack.first, [&pack](const WebRequest&) {
            return WebResponse{std::string(pack.second), "application/xml"};
        });
    }
    realm.Web.Get(root + "/manifest.json",
                  [text = model::ToJson(manifest)](const WebRequest&) { return WebResponse{text}; });
    realm.Deployment["ContentUrl"] = realm.Web.Url(root);
}

}  // namespace standin
