# The two quick-start commands: `make run` and `make test`. Both install what is missing first.
PRESET ?= dev

.PHONY: deps build run test asan format format-check clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: build
	./build/$(PRESET)/app/quenvarra

test: build
	ctest --preset $(PRESET)

asan:
	$(MAKE) test PRESET=asan

format:
	git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format-14 -i

format-check:
	git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror

clean:
	rm -rf build
