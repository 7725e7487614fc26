#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class StandInPrinter;

// A fresh device for one test: a temporary folder that holds the storage directory and every fixed
// path, the time zone UTC, and the library as it is just after loading. One exists at a time.
class Sandbox {
public:
    // Keys of [TQ880] by their name; others as "SECTION/KEY", such as "SISTEMA/LOG".
    using Settings = std::vector<std::pair<std::string, std::string>>;

    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    // Puts every process-wide object of the library back to its state at load. Files stay.
    static void restartLibrary();

    // Where `relative` lies in the temporary folder. Fixed paths are there too: "sdcard/TAVRO/status".
    std::string path(const std::string& relative) const;
    std::string storage() const { return path("storage"); }
    std::string iniPath() const { return path("storage/TAVRO/CONVERSOR.ini"); }

    // Writes a file, and the folders above it, in the temporary folder; answers its path.
    std::string write(const std::string& relative, std::string_view content) const;

    // Sets these keys in CONVERSOR.ini, on top of the defaults and of earlier calls, and loads it.
    void configure(const Settings& values) const;

    // Configures the link on which `printer` is to be found.
    void useLinkTo(const StandInPrinter& printer) const;

    // Also makes the model of `marker` current and connects; what that sent and waited is forgotten.
    void connectTo(StandInPrinter& printer, const std::string& marker = "TQ-880") const;

private:
    std::string root_;
};

// The bytes of a file; throws when it cannot be read.
std::string contentOf(const std::string& path);
