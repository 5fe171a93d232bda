/* The floor for korvel-eval --raw: the least a program can do with the same
 * input, a plain single-pass evaluator in C. It reads standard input whole,
 * evaluates each line's + - * / and brackets over strtod numbers, and prints
 * one value per line. Not installed; eval_vs_floor.sh times it. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char* p;

static double sum(void);

static double factor(void) {
    if (*p == '(') {
        ++p;
        double v = sum();
        if (*p == ')')
            ++p;
        return v;
    }
    if (*p == '-') {
        ++p;
        return -factor();
    }
    char* end;
    double v = strtod(p, &end);
    p = end;
    return v;
}

static double product(void) {
    double v = factor();
    while (*p == '*' || *p == '/') {
        char op = *p++;
        double r = factor();
        v = op == '*' ? v * r : v / r;
    }
    return v;
}

static double sum(void) {
    double v = product();
    while (*p == '+' || *p == '-') {
        char op = *p++;
        double r = product();
        v = op == '+' ? v + r : v - r;
    }
    return v;
}

int main(void) {
    size_t cap = 1 << 20, len = 0, got;
    char* text = malloc(cap + 1);
    while ((got = fread(text + len, 1, cap - len, stdin)) > 0) {
        len += got;
        if (len == cap)
            text = realloc(text, (cap *= 2) + 1);
    }
    text[len] = '\0';
    for (char* line = text; line < text + len;) {
        char* nl = memchr(line, '\n', (size_t)(text + len - line));
        if (nl)
            *nl = '\0';
        p = line;
        printf("%.15g\n", sum());
        line = nl ? nl + 1 : text + len;
    }
    free(text);
    return 0;
}
