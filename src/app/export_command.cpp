// --export-level FILE: the level drawn in the editor and played to its exit
// in a test-play becomes a scene file with its recorded solution beside it.
#include <ostream>

#include "app/runner.h"
#include "editor/editor.h"

namespace app {

int export_level_command(const Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path file(options.export_level);
    if (const std::string problem = game::export_level(data_dir_of(options), file); !problem.empty()) {
        err << "gleamhollow: " << problem << "\n";
        return 1;
    }
    out << "wrote " << file.string() << " and " << (file.parent_path() / "solutions" / (file.stem().string() + ".input")).string()
        << "\n";
    return 0;
}

}  // namespace app
