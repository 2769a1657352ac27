{ a comment after INLINE is a comment, not inline code that takes in the line end before it }
UNIT INLINE
  (* c *)