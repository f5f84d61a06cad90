#include "tests/engine/BoardPicture.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

Cell ParseSquare(const std::string& token) {
    if (token == ".") {
        return Cell{};
    }
    Cell cell;
    std::size_t used = 0;
    cell.kind = std::stoi(token, &used);
    std::string rest = token.substr(used);
    if (!rest.empty() && rest.back() == '*') {
        cell.marked = true;
        rest.pop_back();
    }
    if (!rest.empty()) {
        if (rest[0] != ':') {
            throw std::invalid_argument("bad square: " + token);
        }
        cell.level = std::stoi(rest.substr(1));
    }
    return cell;
}

}  // namespace

BoardState ParseBoard(std::string_view picture) {
    std::istringstream lines{std::string(picture)};
    std::string line;
    while (std::getline(lines, line) && line.find_first_not_of(" \t") == std::string::npos) {
    }

    BoardState board;
    std::istringstream header(line);
    for (std::string word; header >> word;) {
        if (word.starts_with("cur=")) {
            board.current.kind = std::stoi(word.substr(4));
        } else if (word.starts_with("next=")) {
            board.next.kind = std::stoi(word.substr(5));
        } else if (word.starts_with("last=")) {
            const auto comma = word.find(',');
            board.lastRow = std::stoi(word.substr(5, comma - 5));
            board.lastCol = std::stoi(word.substr(comma + 1));
        } else if (word == "free") {
            board.freePick = true;
        } else if (word == "reactor") {
            board.reactorActive = true;
        } else {
            throw std::invalid_argument("bad header word: " + word);
        }
    }

    for (int row = 0; row < kBoardSize; ++row) {
        if (!std::getline(lines, line)) {
            throw std::invalid_argument("the picture has fewer than six rows");
        }
        std::istringstream squares(line);
        for (int col = 0; col < kBoardSize; ++col) {
            std::string token;
            if (!(squares >> token)) {
                throw std::invalid_argument("a row has fewer than six squares");
            }
            board.at(row, col) = ParseSquare(token);
        }
    }
    return board;
}
