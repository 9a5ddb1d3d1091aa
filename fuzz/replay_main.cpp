// The fuzz targets in an ordinary build: runs a target's LLVMFuzzerTestOneInput once on
// every file of the folders (or the files) named on the command line, in name order, so
// that the normal test run replays the kept inputs under the normal compiler.
// "--input-seconds=N" first fails the run when one input takes longer than N seconds, as the
// fuzz sitting's -timeout does.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument) {
  std::vector<std::filesystem::path> inputs;
  if (std::filesystem::is_directory(argument)) {
    for (const auto& entry : std::filesystem::directory_iterator(argument))
      if (entry.is_regular_file()) inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
  } else if (std::filesystem::is_regular_file(argument)) {
    inputs.push_back(argument);
  }
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr std::string_view kBoundOption = "--input-seconds=";
  int first = 1;
  double bound_seconds = 0;
  if (argc > 1 && std::string_view(argv[1]).starts_with(kBoundOption)) {
    bound_seconds = std::stod(std::string(std::string_view(argv[1]).substr(kBoundOption.size())));
    first = 2;
  }
  size_t replayed = 0;
  size_t too_slow = 0;
  for (int i = first; i < argc; ++i) {
    const std::vector<std::filesystem::path> inputs = InputsOf(argv[i]);
    if (inputs.empty()) {
      std::fprintf(stderr, "%s: no inputs\n", argv[i]);
      return 1;
    }
    for (const std::filesystem::path& input : inputs) {
      std::ifstream file(input, std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      // A buffer of exactly the input's size, as libFuzzer hands it, so that a read past
      // the end is a read past the allocation.
      std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
      const auto start = std::chrono::steady_clock::now();
      LLVMFuzzerTestOneInput(exact.data(), exact.size());
      const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
      if (bound_seconds > 0 && taken.count() > bound_seconds) {
        std::fprintf(stderr, "%s took %.1f s, more than %g\n", input.string().c_str(), taken.count(), bound_seconds);
        ++too_slow;
      }
      ++replayed;
    }
  }
  std::printf("%zu inputs replayed\n", replayed);
  return replayed > 0 && too_slow == 0 ? 0 : 1;
}
